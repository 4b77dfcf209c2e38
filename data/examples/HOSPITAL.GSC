ST. AGNES HOSPITAL EAST WING  
06-11-2026
08:30:02
 5 
 3 
 1 
 650 
 100 
 85 
 18 
G
SUPPLY AIR FANS               
 1 
 2 
 25 
G
RETURN AIR FANS               
 1 
 2 
 15 
K
EXHAUST FANS                  
 1 
 4 
 2 
G
CHILLER COMPRESSOR            
 2 
 1 
 100 
G
CHILLED WATER PUMPS           
 3 
 2 
 20 
H
CONDENSER WATER PUMPS         
 3 
 2 
 15 
H
COOLING TOWER FANS            
 4 
 2 
 10 
H
HEATING WATER PUMPS           
 5 
 2 
 7.5 
H
DOMESTIC WATER BOOSTER        
 5 
 1 
 10 
G
ELEVATORS                     
 6 
 2 
 30 
G
MEDICAL AIR COMPRESSOR        
 7 
 1 
 20 
H
MEDICAL VACUUM PUMPS          
 7 
 2 
 7.5 
J
KITCHEN EXHAUST FAN           
 8 
 1 
 5 
@
KITCHEN EQUIPMENT (KW)        
 8 
 1 
 45 
K
FIRE PUMP JOCKEY PUMP         
 9 
 1 
 3 
@
IMAGING SUITE UPS (KW)        
 9 
 1 
 60 
J
STERILIZER VACUUM PUMPS       
 10 
 2 
 5 
@
LABORATORY EQUIPMENT (KW)     
 10 
 1 
 25 
