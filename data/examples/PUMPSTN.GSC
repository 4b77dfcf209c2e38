NORTH RIDGE PUMP STATION 3    
05-02-2026
14:05:51
 5 
 3 
 1 
 2400 
 104 
 6 
 6 
G
HIGH LIFT PUMP NO. 1          
 1 
 1 
 60 
G
HIGH LIFT PUMP NO. 2          
 2 
 1 
 60 
H
BOOSTER PUMPS                 
 3 
 2 
 15 
J
CHEMICAL FEED PUMP            
 4 
 1 
 7.5 
K
VENTILATION FANS              
 4 
 2 
 3 
K
AIR COMPRESSOR                
 5 
 1 
 2 
